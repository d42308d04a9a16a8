// Stands in for the sources of a library that has none yet, such as the fixtures of a test folder that needs none.
