' Passes a script's variables, which the script host hands over by reference, to the members that take
' objects and values. Where the host keeps a variable depends on the names declared before it, so every
' call is made with variables of several names.
Option Explicit

Dim failures, ui, target, folder
Dim a, bb, ccc, dddd, eeeee, ffffff, ggggggg, hhhhhhhh

Sub Check(what, actual, expected)
  If actual = expected Then Exit Sub
  WScript.Echo "FAILED " & what & ": " & actual & ", not " & expected
  failures = failures + 1
End Sub

Sub Pass(value)
  Set value = ui("source")
  target.Caption = ""
  Check "an item to copy from", target.GetDataFrom(value) & " " & target.Caption, "True Source"
  Set target.Tag = value
  Check "an object as a tag", target.Tag.Key, "source"

  value = "source"
  Check "a key", ui.VexoItems(value).Key & " " & ui.VexoItems.Exists(value), "source True"

  value = 5
  ui.InnerSpaceLeft = value
  Check "a space", ui.InnerSpaceLeft & " " & value, "5 5"

  value = DateSerial(2024, 5, 6) + TimeSerial(7, 8, 9)
  target.Tag = value
  Check "a date as a tag", target.Tag, value
  ui.ListImages(1).Tag = value
  Check "a date as an image's tag", ui.ListImages(1).Tag, value

  Set value = CreateObject("StdFont")
  value.Size = 24
  Set ui.Font = value
  Check "a font", ui.Font.Size, 24
End Sub

Set ui = CreateObject("KytVexoUI.VexoUI")
ui.VexoItems.Add , "source", "Source"
Set target = ui.VexoItems.Add(, "target")
folder = Left(WScript.ScriptFullName, InStrRev(WScript.ScriptFullName, "\"))
ui.ListImages.Add , "square", folder & "..\fixtures\square.bmp"

Pass a
Pass bb
Pass ccc
Pass dddd
Pass eeeee
Pass ffffff
Pass ggggggg
Pass hhhhhhhh

If failures = 0 Then WScript.Echo "PASSED"
