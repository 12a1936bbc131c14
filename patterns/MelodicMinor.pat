101101010101Melodic minor (jazz)
