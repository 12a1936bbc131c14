110011011001Double harmonic major
