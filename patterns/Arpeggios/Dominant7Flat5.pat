100010100010Dominant 7th b5 (7b5)
