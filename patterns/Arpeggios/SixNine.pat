101010010100Major six-nine (6/9)
