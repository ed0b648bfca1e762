object MainForm: TMainForm
  Left = 192
  Top = 107
  Width = 640
  Height = 480
  Caption = 'Order entry - ''Draft'''
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = [fsBold, fsItalic]
  OldCreateOrder = False
  Position = poScreenCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object CustomerLabel: TLabel
    Left = 8
    Top = 12
    Caption = 'Customer:'#13#10'(name or number)'
    FocusControl = CustomerEdit
  end
  object CustomerEdit: TEdit
    Left = 96
    Top = 8
    Width = 209
    TabOrder = 0
    Text = 'Müller & Söhne'
  end
  object Grid: TStringGrid
    Left = 8
    Top = 40
    ColCount = 4
    DefaultRowHeight = 18
    Options = [goFixedVertLine, goFixedHorzLine, goEditing]
    TabOrder = 1
    ColWidths = (
      64
      120
      80
      80)
  end
  object StatusBar: TStatusBar
    Panels = <
      item
        Width = 200
      end
      item
        Text = 'Ready'
        Width = 50
      end>
  end
  inherited Toolbar: TToolBar
    Flat = True
    Margin = 2.5
    Tag = $00FF
  end
  object Logo: TImage
    Picture.Data = {
      07544269746D6170F6000000424DF600000000000000760000002800000010
      0000001000000001000400000000000000000000000000000000000000}
  end
end
