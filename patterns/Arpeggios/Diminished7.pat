100100100100Diminished 7th (dim7)
