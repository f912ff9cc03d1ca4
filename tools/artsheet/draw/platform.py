from lib import *
# The desktop's own screens: the toast capsule, the one-button dialog, the local leaderboard's
# rows and medals. Words are Labels.
write('platform','toast',600,84,R(4,8,592,72,36,'#2a1a10',0,op=0.3)+R(4,4,592,72,36,'#3a2a1f',5,stroke='#fff3d6',op=0.92))
d=lin('dp',0,0,0,380,[(0,'#fff8ee'),(1,'#ffe9c8')])
write('platform','dialog_panel',560,380,R(6,14,548,360,28,'#2a1a10',0,op=0.25)+R(6,6,548,360,28,'url(#dp)',6)+R(30,22,200,14,7,'#ffffff',0,op=0.7),d)
write('platform','board_row',580,72,R(3,3,574,66,16,'#fff8ee',4,stroke='#d9a066'))
write('platform','board_row_mine',580,72,R(3,3,574,66,16,'#ffe27a',5,stroke='#ff9a1a'))
for i,(c1,c2) in enumerate((('#ffe27a','#e8a91a'),('#eef2f6','#a8b0ba'),('#f2b37a','#b8692e')),1):
    d=lin(f'm{i}',0,0,0,64,[(0,c1),(1,c2)])
    b=P('M18 2 L30 22 L34 22 L46 2 Z','#e8453c',4)+P('M26 2 L32 14 L38 2 Z','#3f7fd9',0)
    b+=C(32,40,20,f'url(#m{i})',5)+P(star(32,40,10,4.5,5),'#ffffff',0,op=0.8)
    write('platform',f'medal_{i}',64,64,b,d)
# the settings popup's share button: three linked dots on a round green plate
b=C(48,50,42,'#2a1a10',0,op=0.25)+C(48,46,42,'#4cc75a',6)+C(40,34,14,'#ffffff',0,op=0.25)
b+=line(34,48,62,32,7,'#ffffff')+line(34,48,62,64,7,'#ffffff')
b+=C(34,48,10,'#ffffff',4)+C(62,32,10,'#ffffff',4)+C(62,64,10,'#ffffff',4)
write('platform','icon_share',96,96,b)
