# A one-span underpass bridge: create the project, set its span kind, then
# enter the structure dimensions, materials and loads through the dialogs.
# Relative paths are relative to the folder zum was started in.
command ID_NEW_PROJECT
file bridge.zum
dialog 142
expect 1157 ""
click 1068
ok
expect-title "铁路ZumCAD系统 ZUM V5.5 - bridge"
expect-file bridge.zum

# 结构尺寸数据: an orthogonal frame whose outline is 8.6 m long from the
# outer face of one side wall to the other's (L) and 6.4 m high (H), 12 m
# wide along the line (B), in millimetres.
command ID_STRUCTURE_DATA
dialog 131
set 1012 90
set 1013 12000
set 1021 8600
set 1023 6400
set 1275 700
set 1276 800
set 1328 700
set 1200 600
set 1231 300
set 1202 0
set 1233 0
set 1036 100
set 1037 100
set 1038 40
ok
# After each confirmed data dialog the mesh is generated again; until all
# four data files exist it names the one that is missing.
message "材料特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！"
expect-file bridge.pjs

# 材料特性数据: the defaults.
command ID_MATERIAL_DATA
dialog 195
ok
message "底板荷载特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！"
expect-file bridge.cl

# 底板荷载特性数据: the defaults.
command ID_BOTTOM_LOAD_DATA
dialog 162
ok
message "顶板荷载特性数据不存在！\n必须输入，方可进行有限元计算、生成文件！"
expect-file bridge.dhz

# 顶板荷载特性数据: ZK standard live load on a single line. With all four
# files the mesh is built and the analysis input files are written into the
# project folder.
command ID_TOP_LOAD_DATA
dialog 197
select 1163 2
ok
expect-file bridge.hz
expect-file bridge/DS
expect-enabled ID_MESH_DIVISION
# The status bar says the mesh is made and names the files the dialog wrote.
expect-status "有限元网格已生成。下一步：“设计计算”→“有限元计算”　已写入 * 个文件：*bridge.hz*"

# The top slab's mesh is in the view as soon as the mesh is made.
expect-checked ID_SHOW_TOP_SLAB
resize 800 600
paint

# The mesh drawing beside the project folder, not opened.
command ID_MESH_DRAWING
message "网格图形文件已经生成，可以进入AutoCAD查看！" no
expect-file bridgewg.dxf

# 有限元计算: the ten stages under the progress window; stage 10 designs
# the control sections and writes the report and the required areas.
command ID_FEM_RUN
# The upper face of section 1 (the top slab at the wall) has a principal
# tension beyond what the concrete carries alone: the closing message names
# it after saying that the areas are computed.
message "截面面积计算已经完成!\n\n以下控制截面的主拉应力超过容许应力*"
expect-file bridge.abs
expect-file bridge.bbs
expect-file bridge/wdg10
expect-file bridge/dgaga.abs

# The moment envelope and the two area envelopes, not opened.
command ID_MOMENT_ENVELOPE
message "弯距包络图文件已经生成，可以进入AutoCAD查看！" no
command ID_MAIN_AREA_ENVELOPE
message * no
command ID_DISTRIBUTION_AREA_ENVELOPE
message * no
expect-file bridgewjbl.dxf
expect-file bridgemjbl_S.dxf
expect-file bridgemjbl_G.dxf

# 原始数据输出 and 计算结果输出: the reports, shown with the desktop's viewer.
command ID_INPUT_REPORT
expect-file bridge.jgc
expect-log "open: *bridge.jgc"
command ID_RESULT_REPORT
expect-log "open: *bridge/wdg10"

# 编辑概图数据 and 生成概图图形: the general arrangement sheet. The box
# and its walls come from the structure data, the rail bottom 0.6 m over
# the box top (d1: the material data's 0.95 m over the top slab's axis less
# half the 700 mm slab). The widths across the tracks are the engineer's;
# a new project's dialog starts them from the bridge's width B: the road
# shoulders 3 m from the outer tracks, the outer tracks 11 m apart, so that
# the track bed of 17 m less the cantilever slabs of 3 m (cutting-edge end)
# and 2 m (other end) leaves the box 12 m long, B of the structure data and
# of the reinforcement sheet. Here the shoulders are 6 m from the tracks,
# whose centres are 5 m apart: the same box.
command ID_EDIT_GENERAL_DRAWING
dialog 205
expect 1012 600
expect 1042 3000
expect 1045 2000
expect 1015 11000
set 1170 6000
set 1014 6000
set 1015 5000
ok
expect-file bridge/zum.GT
command ID_GENERAL_DRAWING
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file bridge_GT.dxf

# 编辑刃角数据 and 生成刃角图形: the cutting edge of the jacked box.
command ID_EDIT_CUTTING_EDGE
dialog 207
ok
expect-file bridge/zum.RJ
command ID_CUTTING_EDGE_DRAWING
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file bridge_RJ.dxf

# 配筋设计、计算: the bars the dialog offers leave the top slab's lower face,
# the bottom slab's faces and the side wall short of the required areas.
# 18 mm main bars N1 and N3 to N5 (the bottom slab's lower face needs up to
# 1885 mm²/m), 22 mm bars N2, 18 mm vertical bars and 12 mm distribution
# bars on every face, with one auxiliary bar G23 (top slab), G27
# (bottom slab) and G30 (side wall), cover every section, so "关闭" writes the
# design without a question. Then 绘制配筋结构图 at 1:50: the reinforcement
# drawing of the frame in the project folder.
command ID_REBAR_DESIGN
dialog 136
set 1071 12
set 1072 12
set 1073 12
set 1077 22
set 1079 18
set 1076 18
click 1064
dialog 147
select 1133 G23
click 3
dialog 147
click 1
click 1065
dialog 193
select 1133 G27
click 3
dialog 193
click 1
click 1066
dialog 146
select 1133 G30
click 3
dialog 146
click 1
ok
command ID_REBAR_DRAWINGS
dialog 161
expect 1173 50
ok
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file bridge/1pjt.dxf

# 绕度及裂缝输出: the deflection and crack-width check of the slabs.
command ID_DEFLECTION_REPORT
message 边跨挠度检算合格！
message 边跨裂缝检算合格！
expect-file bridge.try
expect-log "open: *bridge.try"

# 编辑工作坑数据 and 生成工作坑图: the working pit of the jacking method,
# drawn by the pit drawing library.
command ID_EDIT_PIT
dialog 138
ok
expect-file bridge/zum.KJ
command ID_PIT_DRAWING
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file bridge_gzk.dxf

# 挡墙设计: the gravity retaining wall, designed and kept in "_dq.des".
command ID_RETAINING_WALL
dialog 209
click 1034
close
expect-file bridge_dq.des
