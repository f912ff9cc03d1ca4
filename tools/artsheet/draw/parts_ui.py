# The parts list, the compact send panel and my info: row frames, part slots, their buttons and
# lock cover, the stats board and the send panel's offers.
from lib import *
from ui import coin, ruby, heart, shadow
# one row of the parts list: cream card, the slot sits at the left
b=R(6,12,588,124,26,'#2a1a10',0,op=0.18)+R(4,4,592,128,26,'#fffaf2',5,'#d9a066')+R(24,14,260,10,5,'#ffffff',0,op=0.7)
write('ui','part_row',600,140,b)
# the slot a part's picture sits in (white frame: the overdrive blink tints it)
d=rad('ps',55,50,60,[(0,'#ffffff'),(1,'#e6eefc')])
b=R(6,10,100,98,22,'#2a1a10',0,op=0.22)+R(4,4,102,98,22,'url(#ps)',6)+R(16,12,50,8,4,'#ffffff',0,op=0.9)
for x,y in ((14,90),(96,14)): b+=P(star(x,y,6,2.5,4),'#ffd23f',2)
write('ui','part_slot',110,110,b,d)
# row buttons: caption on the upper part, ruby and price on the darker strip below
def rowbtn(name,c1,c2,rim):
    d=lin('g',0,0,0,96,[(0,c1),(1,c2)])
    b=R(6,12,162,82,22,'#2a1a10',0,op=0.28)+R(4,4,162,84,22,rim,6)+R(7,4,156,78,20,'url(#g)',0)
    b+=R(10,50,150,30,14,'#2a1a10',0,op=0.22)+R(22,10,100,8,4,'#ffffff',0,op=0.4)
    write('ui',name,170,96,b,d)
rowbtn('btn_part_gang','#8ae86a','#2fa84a','#1f7a34')
rowbtn('btn_part_send','#ffd66a','#ff9a2a','#b8661a')
rowbtn('btn_part_unlock','#b08aff','#6a3fd0','#4a2a9a')
# lock cover of a row: dark glass, a padlock at the left, room for the condition and the button
b=R(4,4,592,128,26,'#1a100a',0,op=0.86)+R(4,4,592,128,26,'none',4,'#5a4030')
b+=G(R(-26,-4,52,42,9,'#ffc21a',5)+pl('M-14 -4 L-14 -18 C-14 -38 14 -38 14 -18 L14 -4',8,O)+C(0,14,6,O,0)+line(0,16,0,26,5,O),'translate(70 72)')
write('ui','part_lock',600,140,b)
# the overdrive ribbon of the list's head
d=lin('od',0,0,600,0,[(0,'#ff5a3c'),(0.5,'#ffb230'),(1,'#ff5a3c')])
b=R(6,10,588,60,28,'#2a1a10',0,op=0.22)+R(4,4,592,60,28,'url(#od)',5)+R(24,10,200,8,4,'#ffffff',0,op=0.45)
for x in (30,570): b+=P('M%d 16 L%d 34 L%d 34 L%d 54 L%d 30 L%d 30 Z'%(x+4,x-6,x+2,x-2,x+8,x+2),'#fff3a0',3)
write('ui','pokju_ribbon',600,70,b,d)
# my info: the board of eight lines, striped so each line reads on its own
b=R(6,12,588,300,26,'#2a1a10',0,op=0.18)+R(4,4,592,300,26,'#fffaf2',5,'#d9a066')
for i in range(8):
    if i%2: b+=R(12,12+i*36,576,36,8,'#f6e6cc',0)
b+=R(4,4,592,300,26,'none',5,'#d9a066')
write('ui','info_board',600,308,b)
# the sweat drop of the HP cost line, as an icon
b=P('M24 4 C30 16 40 24 40 32 C40 42 32 46 24 46 C16 46 8 42 8 32 C8 24 18 16 24 4 Z','#7fd3ff',4)+E(18,30,4,7,'#ffffff',0,op=0.7,rot=-20)
write('ui','icon_hp_cost',48,48,b)
# the compact send panel: the van with an open box
d=lin('tp',0,0,0,420,[(0,'#fff8ec'),(1,'#ffe9c8')])
b=R(10,20,500,392,40,'#2a1a10',0,op=0.3)+R(6,6,508,396,40,'#c77a1e',7)+R(18,18,484,372,30,'url(#tp)',0)
b+=R(18,18,484,86,30,'#ffb230',0)+R(18,80,484,24,0,'#ffb230',0)+line(18,104,502,104,4,'#c77a1e')
write('ui','tekbae_panel',520,410,b,d)
# a small padlock for an offer that waits for its condition
b=R(5,14,22,16,4,'#ffc21a',3)+pl('M10 14 L10 10 C10 2 22 2 22 10 L22 14',4,O)+C(16,21,2.5,O,0)
write('ui','lock_icon',32,32,b)
