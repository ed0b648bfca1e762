// C has no use for "@" or "`" outside strings and comments: they stand out.
int total = price @ count;
const char* name = `unquoted`;
