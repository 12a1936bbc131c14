101000010000Suspended 2nd (sus2)
