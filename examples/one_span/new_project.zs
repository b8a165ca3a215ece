# A one-span underpass bridge: create the project and set its span kind.
# Relative paths are relative to the folder zum was started in.
command 32798
file bridge.zum
dialog 142
expect 1157 ""
click 1068
ok
expect-title "铁路ZumCAD系统 ZUM V5.5 - bridge"
expect-file bridge.zum
