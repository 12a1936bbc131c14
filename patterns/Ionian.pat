101011010101Ionian (major)
