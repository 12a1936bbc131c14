101010101011Leading whole tone
