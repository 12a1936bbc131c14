101101011010Aeolian (natural minor)
