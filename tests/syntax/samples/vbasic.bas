Attribute VB_Name = "Inventory"
' Inventory module: keeps stock counts per article
Option Explicit

Private Const MAX_ITEMS As Integer = 500
Private Const MASK As Long = &HFF00& Or _
    &H0F&
Private Const PERMS As Integer = &O755
Private Const RATE As Double = 1.25E-2

Private Type StockItem
    Name As String * 40
    Count As Long
    Price As Currency
End Type

Private mItems(1 To MAX_ITEMS) As StockItem
Private mUsed As Integer

Rem Adds an article, or raises its count when it is known already
Public Function AddItem(ByVal sName As String, Optional ByVal n As Long = 1) As Boolean
    Dim i As Integer
    For i = 1 To mUsed
        If StrComp(mItems(i).Name, sName, vbTextCompare) = 0 Then
            mItems(i).Count = mItems(i).Count + n
            AddItem = True
            Exit Function
        End If
    Next i
    If mUsed >= MAX_ITEMS Then
        Err.Raise vbObjectError + 513, "Inventory", "The list is full, said ""AddItem"""
    End If
    mUsed = mUsed + 1: mItems(mUsed).Name = sName: mItems(mUsed).Count = n
    AddItem = True
End Function

Public Function TotalValue() As Currency
    Dim i As Integer, total As Currency
    total = 0@
    For i = 1 To mUsed
        With mItems(i)
            total = total + .Count * .Price * (1 + RATE)
        End With
    Next
    TotalValue = total
End Function

Public Sub Report()
    Dim i As Integer
    On Error GoTo Failed
    Open App.Path & "\stock.txt" For Output As #1
    Do While i < mUsed
        i = i + 1
        Print #1, mItems(i).Name; Tab(42); Format$(mItems(i).Count, "0000")
    Loop
    Close #1
    Exit Sub
Failed:
    MsgBox "Could not write the report: " & Err.Description, vbExclamation
    Resume Next ' carry on
End Sub
