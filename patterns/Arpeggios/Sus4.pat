100001010000Suspended 4th (sus4)
