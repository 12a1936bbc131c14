110010010010Dominant 7th b9 (7b9)
