; Copies a zero-terminated string and counts its bytes.
; Assembles with MASM:  ml /c /coff strcopy.asm

.386
.model flat, stdcall
option casemap:none

include windows.inc

BUFSIZE     equ 256
CR          equ 0Dh
LF          equ 0Ah
MASK_LOW    equ 00001111b
FLAGS       equ 0x7F

.data
greeting    db "Hello, ""world""", CR, LF, 0
single      db 'it''s', 0
table       dw 1, 2, 3, 4
            dd 1.5, 2.0E3
buffer      db BUFSIZE dup(?)

.data?
count       dd ?

.code
; strcopy(dest, src): returns the length in eax
strcopy proc uses esi edi dest:dword, src:dword
        mov     esi, src
        mov     edi, dest
        xor     ecx, ecx            ; length so far
@@next:
        lodsb
        stosb
        test    al, al
        jz      @F
        inc     ecx
        and     al, MASK_LOW
        cmp     ecx, BUFSIZE - 1
        jb      @@next
@@:
        mov     eax, ecx
        ret
strcopy endp

start:
        push    offset greeting
        push    offset buffer
        call    strcopy
        mov     [count], eax
        lea     ebx, [table + 2*ecx]
        mov     word ptr [ebx], 17o
        movzx   edx, byte ptr [ebx+1]
        shl     edx, 4
        mov     rax, qword ptr [rsp+8]
        movaps  xmm0, xmm1
        fld     st(0)
        int     21h
        ret
end start
