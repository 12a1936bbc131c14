100100010000Minor triad (m)
