100000010000Power chord (5)
