100010001010Augmented 7th (7#5)
