' Cleans up old log files and reports what it removed.
Option Explicit

Const MAX_AGE_DAYS = 30
Const FLAGS = &H1F
Const RATIO = 2.5E-1
Const CUTOFF = #1/1/2020#

Dim fso, folder, file, removed, total
Set fso = CreateObject("Scripting.FileSystemObject")
removed = 0
total = 0

Rem The folder comes from the command line, or the script's own one
If WScript.Arguments.Count > 0 Then
    Set folder = fso.GetFolder(WScript.Arguments(0))
Else
    Set folder = fso.GetFolder(fso.GetParentFolderName(WScript.ScriptFullName))
End If

For Each file In folder.Files
    total = total + 1
    If LCase(fso.GetExtensionName(file.Name)) = "log" And _
       DateDiff("d", file.DateLastModified, Now) > MAX_AGE_DAYS Then
        On Error Resume Next
        file.Delete True
        If Err.Number = 0 Then removed = removed + 1 Else Err.Clear
        On Error GoTo 0
    End If
Next

Class Report
    Private mLines

    Private Sub Class_Initialize()
        mLines = Array()
    End Sub

    Public Sub Add(ByVal text)
        ReDim Preserve mLines(UBound(mLines) + 1)
        mLines(UBound(mLines)) = text
    End Sub

    Public Property Get Text()
        Text = Join(mLines, vbCrLf)
    End Property
End Class

Dim r : Set r = New Report
r.Add "Checked " & total & " files"
r.Add "Removed " & removed & " ""old"" logs"
Select Case removed
    Case 0:    r.Add "Nothing to do."
    Case Else: r.Add "Done."
End Select
WScript.Echo r.Text   ' shown in a message box under wscript
