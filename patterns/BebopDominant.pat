101011010111Bebop dominant
