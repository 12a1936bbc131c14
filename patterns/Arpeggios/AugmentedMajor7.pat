100010001001Augmented maj7 (maj7#5)
