110110110110Diminished (half-whole)
