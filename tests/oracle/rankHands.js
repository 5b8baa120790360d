'use strict';

// Ranks poker hands with an independent evaluator (pokersolver), for the game
// tests that compare the client's hand evaluation against it.
//
// Usage: node rankHands.js INPUT OUTPUT
// INPUT holds one hand a line: "H" and seven cards (hold'em: the best five of
// seven), or "O" and four hole cards followed by five board cards (omaha:
// exactly two hole cards and three board cards). Cards are written as value
// and suit: "As", "Td", "2c".
// OUTPUT receives one number a line, in input order: the hand's dense rank
// among all hands of the input, 0 for the weakest. Equal hands share a rank.

const fs = require('fs');

let Hand;
try {
    ({ Hand } = require('pokersolver'));
} catch (error) {
    process.stderr.write('pokersolver is not installed: run "npm ci --prefix tests/oracle"\n');
    process.exit(3);
}

function choose(list, count) {
    if (count === 0)
        return [[]];
    const result = [];
    for (let i = 0; i + count <= list.length; ++i) {
        for (const rest of choose(list.slice(i + 1), count - 1))
            result.push([list[i], ...rest]);
    }
    return result;
}

// Hand.compare answers positive when the hand loses to the other one.
function better(a, b) {
    return b.compare(a);
}

function bestOmaha(hole, board) {
    let best = null;
    for (const fromHole of choose(hole, 2)) {
        for (const fromBoard of choose(board, 3)) {
            const hand = Hand.solve([...fromHole, ...fromBoard]);
            if (best === null || better(hand, best) > 0)
                best = hand;
        }
    }
    return best;
}

function solve(line) {
    const [game, ...cards] = line.trim().split(/\s+/);
    if (game === 'H' && cards.length === 7)
        return Hand.solve(cards);
    if (game === 'O' && cards.length === 9)
        return bestOmaha(cards.slice(0, 4), cards.slice(4));
    throw new Error(`cannot read the hand "${line}"`);
}

const [input, output] = process.argv.slice(2);
if (!input || !output) {
    process.stderr.write('usage: node rankHands.js INPUT OUTPUT\n');
    process.exit(2);
}
const hands = fs.readFileSync(input, 'utf8').split('\n').filter((line) => line.trim() !== '').map(solve);
const order = hands.map((_, index) => index).sort((a, b) => better(hands[a], hands[b]));
const ranks = new Array(hands.length);
let rank = 0;
order.forEach((index, position) => {
    if (position > 0 && better(hands[index], hands[order[position - 1]]) !== 0)
        ++rank;
    ranks[index] = rank;
});
fs.writeFileSync(output, ranks.join('\n') + '\n');
