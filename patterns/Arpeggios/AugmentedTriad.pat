100010001000Augmented triad (aug)
