100100100010Half-diminished (m7b5)
