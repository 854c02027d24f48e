#pragma once

#include <cstdint>
#include <string>

class CChave;
class CVarentaDoc;

// As regras das chaves do quadro quando o jogador muda os nomes das chaves dos jogos.

// Quantos jogos têm a chave com esse nome.
int QtdeDeJogosDaChave(const CVarentaDoc& documento, const std::string& nome);

// A faixa de acertos que vale para a chave: o mínimo fica abaixo do número de jogos que
// ela tinha; o máximo não passa dele e, se a chave acabou de ganhar um jogo, acompanha-o.
struct SFaixaDaChave {
    int32_t min = 0;
    int32_t max = 0;
};
SFaixaDaChave FaixaDaChave(const CChave& chave);

// Os nomes das chaves dos jogos mudaram: nasce a chave de um nome novo, some a que ficou
// sem jogo, cada uma conta os seus jogos (e se cresceu), e as chaves completas ficam entre
// 0 e o número de chaves (uma chave nova abre espaço para mais uma completa).
void RecontarChaves(CVarentaDoc& documento);
