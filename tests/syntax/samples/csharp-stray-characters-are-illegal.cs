// A backquote or a lone backslash is no C# token.
var name = `unquoted`;
var path = C:\temp;
