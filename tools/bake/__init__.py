"""Bakes the sources in content/ into the files that the game reads. See docs/content.md."""
