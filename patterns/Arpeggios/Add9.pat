101010010000Major add 9 (add9)
