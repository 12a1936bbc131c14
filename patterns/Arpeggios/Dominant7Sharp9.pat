100110010010Dominant 7th #9 (7#9)
