101101101101Diminished (whole-half)
