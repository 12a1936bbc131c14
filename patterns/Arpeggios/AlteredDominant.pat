100110001010Altered dominant (7#5#9)
