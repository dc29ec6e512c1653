import plenvora

print(plenvora.__version__)
