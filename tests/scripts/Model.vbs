' Drives the registered control as a script does: without a container, as a model.
Option Explicit

Dim failures, ui, item, child, keys, font, colour

Sub Check(what, actual, expected)
  If actual = expected Then Exit Sub
  WScript.Echo "FAILED " & what & ": " & actual & ", not " & expected
  failures = failures + 1
End Sub

Set ui = CreateObject("KytVexoUI.VexoUI")
ui.VexoItems.Add , "file", "&File", 107
ui.VexoItems.Add , "edit", "&Edit"
Set child = ui.VexoItems("file").SubItems.Add(, "open", "&Open", 200)
Check "the default member", ui(2).Key, "edit"
Check "a sub-item by position", ui("file").SubItems(1).Caption, "&Open"

For Each item In ui.VexoItems
  keys = keys & item.Key & " "
Next
Check "the keys", keys, "file edit "

For Each colour In Array(-1, &H8000000F, RGB(1, 2, 3))
  child.BackColor = colour
  Check "a colour", child.BackColor, colour
Next

Set child.Tag = ui(2)
Check "an object as a tag", child.Tag.Key, "edit"
child.Tag = 7
Check "a number as a tag", child.Tag, 7

Set font = CreateObject("StdFont")
font.Size = 24
font.Bold = True
Set ui.Font = font
Check "the font", ui.Font.Size & " " & ui.Font.Bold, "24 True"

On Error Resume Next
child.Shortcut = "no such key"
Dim number, source, description
number = Err.Number And &HFFFF&
source = Err.Source
description = Err.Description
On Error GoTo 0
Check "the error's number", number, 30006
Check "the error's source", source, "KytVexoUI.VexoUI"
Check "the error's text", description, "Shortcut is invalid"

Set item = ui.VexoItems.Add(, "kept")
Set ui = Nothing
On Error Resume Next
item.AreaBackColor = RGB(1, 2, 3)
number = Err.Number And &HFFFF&
On Error GoTo 0
Check "an area colour of an item whose control has ended", number, 91

If failures = 0 Then WScript.Echo "PASSED"
