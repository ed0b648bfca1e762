; Installer for a small note-taking tool.
; Build with the command-line compiler: iscc notes.iss

#define AppName "Notes"
#define AppVersion "2.4.1"
#include "common.iss"

[Setup]
AppId={{8F1C6A52-3D4E-4B7A-9C21-5E0F7D3A9B10}
AppName={#AppName}
AppVersion={#AppVersion}
AppPublisher=Example Tools
DefaultDirName={autopf}\{#AppName}
DefaultGroupName={#AppName}
OutputBaseFilename=notes-setup-{#AppVersion}
Compression=lzma2/ultra
SolidCompression=yes
MinVersion=6.1
DiskSliceSize=1457664
WizardStyle=modern

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "de"; MessagesFile: "compiler:Languages\German.isl"

[Files]
Source: "bin\notes.exe"; DestDir: "{app}"; Flags: ignoreversion
Source: "docs\*"; DestDir: "{app}\docs"; Flags: recursesubdirs createallsubdirs
// the sample notes are optional
Source: "samples\*.txt"; DestDir: "{userdocs}\Notes"; Check: WantSamples

[Registry]
Root: HKCU; Subkey: "Software\Example\Notes"; ValueType: string; ValueName: "Path"; ValueData: "{app}"; Flags: uninsdeletekey
Root: HKCU; Subkey: "Software\Example\Notes"; ValueType: dword; ValueName: "Runs"; ValueData: 0

[Icons]
Name: "{group}\{#AppName}"; Filename: "{app}\notes.exe"
Name: "{group}\{cm:UninstallProgram,{#AppName}}"; Filename: "{uninstallexe}"

[Code]
{ Asks once whether the sample notes should be installed. }
var
  SamplesWanted: Boolean;

function WantSamples: Boolean;
begin
  Result := SamplesWanted;
end;

(* Runs before the wizard is shown. *)
function InitializeSetup(): Boolean;
var
  Answer: Integer;
begin
  Answer := MsgBox('Install the sample notes?'#13#10'They take ' + IntToStr(12) + ' KB.',
    mbConfirmation, MB_YESNO);
  SamplesWanted := Answer = IDYES;  // remembered for Check:
  Log(ExpandConstant('Target: {app}, data: {userappdata}'));
  Result := True;
  if GetWindowsVersion < $06010000 then
    Result := False;
end;

[Run]
Filename: "{app}\notes.exe"; Description: "{cm:LaunchProgram,{#AppName}}"; Flags: nowait postinstall skipifsilent
