110110101010Altered (super Locrian)
