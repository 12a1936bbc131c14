100101010100Minor 6 pentatonic
