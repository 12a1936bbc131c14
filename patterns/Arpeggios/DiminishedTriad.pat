100100100000Diminished triad (dim)
