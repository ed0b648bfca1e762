; A backquote means nothing to the setup compiler.
[Code]
function InitializeSetup(): Boolean;
begin
  Result := `True;
end;

[Setup]
AppName=Notes
`
