101011011001Harmonic major
