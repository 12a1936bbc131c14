101101011001Harmonic minor
