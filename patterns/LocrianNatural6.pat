110101100110Locrian natural 6
