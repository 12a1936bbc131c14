100100010001Minor-major 7th (mMaj7)
