unit Counters;

{$mode objfpc}{$H+}
(* Counting words in a text, in the style of a Delphi unit. *)

interface

uses
  SysUtils, Classes;

type
  TCounter = class(TObject)
  private
    FCount: Integer;
    FName: string;
  public
    constructor Create(const AName: string);
    procedure Add(Value: Integer = 1); virtual;
    property Count: Integer read FCount;
  end;

const
  MaxCount = $7FFFFFFF;
  Ratio = 1.5E3;
  CRLF = #13#10;
  Tab = #$09;

implementation

{ TCounter }

constructor TCounter.Create(const AName: string);
begin
  inherited Create;
  FName := AName + ' isn''t empty';
  FCount := 0; // starts at zero
end;

procedure TCounter.Add(Value: Integer);
var
  I: Integer;
  C: Char;
begin
  C := 'x';
  for I := 1 to 10 do
    if (I mod 2 = 0) and (Value > 0) then
      Inc(FCount, Value);
  {$IFDEF CPU386}
  asm
    mov eax, [Value]
    add eax, 1
  end;
  {$ENDIF}
end;

end.
