"""A small synthesiser: instruments make samples, and a track mixes them."""
