100001010010Dominant 7th sus4
