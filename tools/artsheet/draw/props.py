# Extra yard props for dressing the yard and the challenge tracks.
import math, random
from lib import *
from yard import cloud, tree
def sh(cx,cy,rx): return E(cx,cy,rx,max(5,rx*0.08),'#2a1a10',0,op=0.25)
def main():
    write('yard','tree_big',260,320,sh(130,308,90)+G(tree(2.2),'translate(130 190)'))
    b=sh(100,112,90)
    for x,y,r,c in ((50,80,40,'#3f9a3e'),(100,60,50,'#4cae48'),(150,82,38,'#3f9a3e')): b+=C(x,y,r,c,6)
    for x,y,r,c in ((50,80,38,'#3f9a3e'),(100,60,48,'#4cae48'),(150,82,36,'#3f9a3e')): b+=C(x,y,r-2,c,0)
    b+=E(84,30,18,8,'#ffffff',0,op=0.25,rot=-20)+C(70,70,6,'#ff6a8a',3)+C(124,54,6,'#ffe04a',3)+C(150,90,6,'#ffffff',3)
    write('yard','bush',200,120,b)
    b=sh(120,84,110)+R(10,50,220,32,14,'#8a5636',6)
    random.seed(6)
    for i in range(9):
        x=24+i*24; c=random.choice(['#ff6a8a','#ffe04a','#ffffff','#ff9a3d','#c080ff'])
        b+=line(x,52,x,30,4,'#3f9a3e')+''.join(G(E(0,-7,4.5,7,c,2.5),f'translate({x} 26) rotate({a})') for a in (0,72,144,216,288))+C(x,26,3.5,'#ffc21a',0)
    write('yard','flower_bed',240,90,b)
    b=sh(150,250,140)
    for x in (30,270): b+=R(x-16,40,32,210,6,'#a8683a',6)+R(x-22,28,44,18,6,'#8a5636',6)
    for i in range(9):
        x=56+i*24
        b+=P(f'M{x-10} 236 L{x-10} 96 L{x} 84 L{x+10} 96 L{x+10} 236 Z','#f0c080',4)
    b+=R(46,120,208,14,4,'#c98a4a',5)+R(46,200,208,14,4,'#c98a4a',5)+pl('M46 134 L254 200',10,'#c98a4a')+pl('M46 134 L254 200',10,'none')
    write('yard','gate',300,260,b)
    b=sh(40,134,30)+R(34,60,12,74,3,'#8a5636',4)+R(10,20,60,46,14,'#e8453c',6)+R(10,20,60,16,8,'#ff7a5a',0)+R(10,20,60,46,14,'none',6)
    b+=line(70,30,70,6,4,O)+P('M70 6 L92 12 L70 20 Z','#ffd23f',3)+R(22,40,30,6,3,'#2e2a30',0)
    write('yard','mailbox',100,140,b)
    b=sh(110,104,100)+R(20,30,180,18,6,'#c98a4a',5)+R(20,54,180,18,6,'#c98a4a',5)+R(14,74,192,16,6,'#a8683a',5)
    for x in (30,180): b+=R(x,86,12,18,3,'#5e5864',4)
    write('yard','bench',220,110,b)
    write('yard','cloud',240,150,G(cloud(1.3),'translate(120 84)'))
    d=rad('sun',100,100,100,[(0,'#fff8c0',0.9),(0.45,'#fff3a0',0.5),(1,'#fff3a0',0)])
    write('yard','sun',200,200,C(100,100,100,'url(#sun)',0)+C(100,100,44,'#ffe27a',6,'#ffc21a')+E(86,84,12,7,'#ffffff',0,op=0.6,rot=-30),d)
    # finish arch with a checkered band (room for a Label on the band)
    b=sh(300,292,280)
    for x in (40,560): b+=R(x-18,60,36,232,8,'#e8453c',6)+R(x-18,60,36,232,8,'none',6)
    b+=R(10,20,580,70,16,'#fff8ee',6)
    for i in range(36):
        for j in range(2):
            if (i+j)%2==0: b+=R(14+i*16,24+j*31,16,31,0,'#2e2a30',0)
    b+=R(10,20,580,70,16,'none',6)+R(150,100,300,50,12,'#ffc21a',5)
    for x in (22,578): b+=C(x,16,10,'#ffd23f',4)
    write('yard','finish_arch',600,300,b)
if __name__=='__main__': main()
