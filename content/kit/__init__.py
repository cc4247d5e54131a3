"""Tools shared by all content recipes."""
