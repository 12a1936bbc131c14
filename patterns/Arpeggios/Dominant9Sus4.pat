101001010010Dominant 9th sus (9sus4)
