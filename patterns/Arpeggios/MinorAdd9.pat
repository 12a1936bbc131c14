101100010000Minor add 9 (madd9)
